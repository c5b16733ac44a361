// `pf`, a page frame shown without tabs: the screen, or the record toolbar by page name,
// brings one page forward. The frame is as tall as the page in front, whose rows keep their
// own height at its top; a page comes forward at its top, and the buttons that switch the
// pages are reached by their access keys or the mouse, never by Tab or Enter.
#pragma once

#include <QPushButton>
#include <QStackedWidget>

namespace vemora::controls {

class PageFrame : public QStackedWidget {
    Q_OBJECT
public:
    explicit PageFrame(QWidget* parent = nullptr);

    int addPage(const QString& name, QWidget* page);
    QWidget* page(const QString& name) const;
    QStringList pageNames() const;
    // Brings the named page forward; false when there is no such page.
    bool setActivePage(const QString& name);
    void setActivePage(int index);
    QString activePageName() const;

private:
    void cameForward();
    void sizeToFront();
};

// A button of a page frame's page group ("\<Kannada": its access key marked as captions mark
// it): not a tab stop, never the default button.
QPushButton* pageButton(const QString& stored, QWidget* parent);

}  // namespace vemora::controls
