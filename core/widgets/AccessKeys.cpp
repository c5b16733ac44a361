#include "widgets/AccessKeys.h"

#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>

#include <map>
#include <set>

namespace vemora::widgets {

namespace {

// The character a caption marks, and where (in the plain caption); -1 when none.
int markedAt(const QString& caption)
{
    int plain = 0;
    for (int i = 0; i < caption.size(); ++i, ++plain) {
        if (caption[i] != '&')
            continue;
        if (i + 1 < caption.size() && caption[i + 1] == '&') {
            ++i;  // "&&" is one "&"
            continue;
        }
        return i + 1 < caption.size() ? plain : -1;
    }
    return -1;
}

// An "&" before a letter or digit: meant as an access key ("Fax & Email" means the sign).
bool marksALetter(const QString& caption)
{
    for (int i = 0; i + 1 < caption.size(); ++i)
        if (caption[i] == '&') {
            if (caption[i + 1] == '&')
                ++i;
            else if (caption[i + 1].isLetterOrNumber())
                return true;
        }
    return false;
}

// On the screen now or on one of its pages: hidden only as a page of a page frame.
bool present(const QWidget* w, const QWidget* screen)
{
    if (w->window() != screen->window())
        return false;
    for (const QWidget* x = w; x && x != screen; x = x->parentWidget())
        if (x->isHidden() && !qobject_cast<const QStackedWidget*>(x->parentWidget()))
            return false;
    return true;
}

struct Caption {
    QWidget* owner;
    QString text;
};

// The captions of a screen that can carry a key.
std::vector<Caption> captionsOf(QWidget* screen)
{
    std::vector<Caption> out;
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        if (!present(w, screen))
            continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            out.push_back({w, b->text()});
        else if (auto* l = qobject_cast<QLabel*>(w); l && l->textFormat() != Qt::RichText)
            out.push_back({w, l->text()});
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            out.push_back({w, g->title()});
    }
    return out;
}

// Whether the caption's key works: a label's only with a field to go to.
bool keyWorks(const Caption& c)
{
    if (auto* l = qobject_cast<QLabel*>(c.owner))
        return l->buddy() != nullptr;
    return true;
}

std::vector<QString> clashesOf(const std::vector<std::pair<QChar, QString>>& keyed)
{
    std::map<QChar, QStringList> byKey;
    for (const auto& [key, text] : keyed)
        byKey[key] << plainCaption(text).trimmed();
    std::vector<QString> out;
    for (const auto& [key, texts] : byKey)
        if (texts.size() > 1)
            out.push_back(QString(key) + ": " + texts.join(", "));
    return out;
}

const char* const kWanted = "vemoraWantedCaption";
const char* const kGiven = "vemoraGivenCaption";

// The caption with the key it asks for when free, else the first free letter or digit.
QString settled(const QString& wanted, std::set<QChar>& used)
{
    QString plain = plainCaption(wanted);
    std::vector<int> candidates;
    if (int at = markedAt(wanted); at >= 0)
        candidates.push_back(at);
    for (int i = 0; i < plain.size(); ++i)
        if (plain[i].isLetterOrNumber())
            candidates.push_back(i);
    for (int at : candidates) {
        QChar key = plain[at].toLower();
        if (!used.count(key)) {
            used.insert(key);
            return withAccessKey(plain, at);
        }
    }
    return withAccessKey(plain, -1);
}

}  // namespace

QChar accessKey(const QString& caption)
{
    int at = markedAt(caption);
    return at < 0 ? QChar() : plainCaption(caption)[at].toLower();
}

QString plainCaption(const QString& caption)
{
    QString out;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        out += caption[i];
    }
    return out;
}

QString withAccessKey(const QString& plain, int position)
{
    QString out;
    for (int i = 0; i < plain.size(); ++i) {
        if (i == position)
            out += '&';
        out += plain[i] == '&' ? QString("&&") : QString(plain[i]);
    }
    return out;
}

std::vector<QString> accessKeyClashes(QWidget* screen)
{
    std::vector<std::pair<QChar, QString>> keyed;
    for (const Caption& c : captionsOf(screen))
        if (QChar k = accessKey(c.text); !k.isNull() && keyWorks(c))
            keyed.emplace_back(k, c.text);
    return clashesOf(keyed);
}

std::vector<QString> strayAmpersands(QWidget* screen)
{
    std::vector<QString> out;
    for (const Caption& c : captionsOf(screen))
        if (!keyWorks(c) && marksALetter(c.text))
            out.push_back(c.text);
    return out;
}

void settleAccessKeys(QWidget* screen, const std::vector<QAbstractButton*>& yielding)
{
    std::set<QChar> used;
    for (const Caption& c : captionsOf(screen)) {
        bool yields = false;
        for (auto* b : yielding)
            yields |= b == c.owner;
        if (QChar k = accessKey(c.text); !yields && !k.isNull() && keyWorks(c))
            used.insert(k);
    }
    for (QAbstractButton* b : yielding) {
        if (!b)
            continue;
        // the caption the screen asked for, unless the text is still the one given here
        if (b->text() != b->property(kGiven).toString())
            b->setProperty(kWanted, b->text());
        QString text = settled(b->property(kWanted).toString(), used);
        b->setProperty(kGiven, text);
        if (b->text() != text)
            b->setText(text);
    }
}

std::vector<QString> accessKeyClashes(const QList<QAction*>& entries)
{
    std::vector<std::pair<QChar, QString>> keyed;
    for (QAction* a : entries)
        if (QChar k = accessKey(a->text()); !a->isSeparator() && !k.isNull())
            keyed.emplace_back(k, a->text());
    return clashesOf(keyed);
}

void settleAccessKeys(const QList<QAction*>& entries)
{
    std::set<QChar> used;
    for (QAction* a : entries)
        if (!a->isSeparator())
            a->setText(settled(a->text(), used));
}

}  // namespace vemora::widgets
