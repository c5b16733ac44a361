/*
 * Turns the text of a report layout into a Layout, one directive per line, and answers later
 * questions about its bands and paper size. A parser object walks the lines in order and adds what
 * each one says to the Layout it is building. Order in the text matters: a group or a font must
 * stand before the line that refers to it, and items join the band given last. A line that cannot
 * be read ends the parse with a LayoutError. Loading a file wraps the same parse, while set-up
 * lines can be exchanged in the text without parsing the rest.
 */
#include "report/Layout.h"

#include "db/Cursor.h"
#include "types/Text.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace vemora::report {

namespace {

// Blank-separated words; a word in double quotes may hold blanks.
std::vector<std::string> words(const std::string& s)
{
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
            ++i;
        if (i >= s.size())
            break;
        // Quotes count only at the start of a word: "font=my font" quoted as a whole is one word,
        // but a quote further in is an ordinary character. A missing closing quote takes the rest
        // of the line, and "" gives an empty word.
        if (s[i] == '"') {
            size_t j = s.find('"', i + 1);
            out.push_back(s.substr(i + 1, j == std::string::npos ? j : j - i - 1));
            i = j == std::string::npos ? s.size() : j + 1;
        } else {
            size_t j = i;
            while (j < s.size() && !std::isspace(static_cast<unsigned char>(s[j])))
                ++j;
            out.push_back(s.substr(i, j - i));
            i = j;
        }
    }
    return out;
}

bool isSetupLine(const std::string& line)
{
    auto w = words(line);
    return !w.empty() && db::lower(w[0]) == "setup";
}

// Serves one text only, since run() moves the finished layout out.
class LayoutParser {
public:
    explicit LayoutParser(const std::string& name)
    {
        m_layout.name = name;
        // Index 0 must exist from the start, because an item without a font option keeps font 0.
        m_layout.fonts.push_back(FontSpec{"body"});
    }

    Layout run(const std::string& text)
    {
        std::istringstream in(text);
        std::string raw;
        while (std::getline(in, raw)) {
            // Counted before blank and comment lines are skipped, so that the number in a message
            // matches the line in the file.
            ++m_line;
            // Trimming \r as well lets files with CR LF line ends read like the others.
            std::string line = trim(raw, " \t\r");
            if (line.empty() || line[0] == '#')
                continue;
            directive(line);
        }
        return std::move(m_layout);
    }

private:
    [[noreturn]] void fail(const std::string& what) const
    {
        throw LayoutError(m_layout.name + ", line " + std::to_string(m_line) + ": " + what);
    }

    int number(const std::string& w) const
    {
        try {
            size_t used = 0;
            int v = std::stoi(w, &used);
            // stoi stops quietly at the first character that is no digit, so "12mm" would pass as
            // 12; comparing the used length refuses it. Words without a number and numbers too
            // large for an int throw, and end at the same message below.
            if (used == w.size())
                return v;
        } catch (const std::exception&) {
        }
        fail("a whole number was expected, not '" + w + "'");
    }

    Expression expression(const std::string& text)
    {
        try {
            // The parse also gets the layout's one aggregate list, so the aggregates of all
            // expressions are numbered together; the paginator keeps its sums by those numbers.
            return Expression::parse(text, m_line, &m_layout.aggregates);
        } catch (const ExprError& e) {
            fail(e.detail());
        }
    }

    void directive(const std::string& line)
    {
        std::string head = line;
        std::string expr;
        size_t colon = line.find(':');
        std::string first = db::lower(words(line)[0]);
        // Only text and picture are cut at a colon, and at the first one, so later colons belong
        // to the expression. "text 0 0 500 40 right: name" gives the head "text 0 0 500 40 right"
        // and the expression "name".
        if (colon != std::string::npos && (first == "text" || first == "picture")) {
            head = line.substr(0, colon);
            expr = trim(line.substr(colon + 1), " \t\r");
        }
        auto w = words(head);
        if (first == "setup") {
            // Taken from the line and not from the words, which keeps quotes and inner blanks as
            // written; 5 is the length of "setup".
            m_layout.setup.push_back(trim(line.substr(5), " \t\r"));
        } else if (first == "kannada") {
            m_layout.kannada = true;
        } else if (first == "margins") {
            if (w.size() != 5)
                fail("margins takes left, top, right and bottom");
            for (int i = 0; i < 4; ++i)
                m_layout.margins[i] = number(w[i + 1]);
        } else if (first == "font") {
            font(w);
        } else if (first == "group") {
            // The line is already trimmed, so more than the 5 letters of "group" means that
            // something follows them.
            if (line.size() <= 5)
                fail("group needs an expression");
            m_layout.groups.push_back(expression(trim(line.substr(5), " \t\r")));
        } else if (first == "band") {
            band(w);
        } else if (first == "text" || first == "picture" || first == "line" || first == "box") {
            item(first, w, expr, colon != std::string::npos);
        } else {
            fail("unknown directive '" + w[0] + "'");
        }
    }

    void font(const std::vector<std::string>& w)
    {
        if (w.size() < 4)
            fail("font takes a name, a family and a size in points");
        FontSpec f;
        f.name = db::lower(w[1]);
        f.family = w[2];
        try {
            f.points = std::stod(w[3]);
        } catch (const std::exception&) {
            fail("bad font size '" + w[3] + "'");
        }
        for (size_t i = 4; i < w.size(); ++i) {
            std::string o = db::lower(w[i]);
            if (o == "bold")
                f.bold = true;
            else if (o == "italic")
                f.italic = true;
            else
                fail("unknown font option '" + w[i] + "'");
        }
        // A font called body replaces the built-in one in its place, so index 0 stays the default
        // even for items read earlier. Other fonts are appended, which leaves the indexes already
        // stored in items valid.
        if (f.name == "body")
            m_layout.fonts[0] = f;
        else
            m_layout.fonts.push_back(f);
    }

    void band(const std::vector<std::string>& w)
    {
        static const std::pair<const char*, BandKind> kinds[] = {
            {"title", BandKind::Title}, {"pageheader", BandKind::PageHeader},
            {"groupheader", BandKind::GroupHeader}, {"detail", BandKind::Detail},
            {"groupfooter", BandKind::GroupFooter}, {"pagefooter", BandKind::PageFooter},
            {"summary", BandKind::Summary}};
        if (w.size() < 3)
            fail("band takes a kind and a height");
        Band b;
        bool known = false;
        for (const auto& [name, kind] : kinds)
            if (db::lower(w[1]) == name) {
                b.kind = kind;
                known = true;
            }
        if (!known)
            fail("unknown band '" + w[1] + "'");
        bool grouped = b.kind == BandKind::GroupHeader || b.kind == BandKind::GroupFooter;
        // Group bands carry one word more: "band groupheader 1 60" against "band detail 40".
        if (w.size() != (grouped ? 4u : 3u))
            fail(grouped ? "a group band takes a group number and a height"
                         : "band takes a kind and a height");
        if (grouped) {
            b.level = number(w[2]);
            // Levels count from 1, and only groups read so far are known, so the group lines must
            // come before their bands.
            if (b.level < 1 || b.level > int(m_layout.groups.size()))
                fail("there is no group " + w[2]);
        }
        b.height = number(w.back());
        // Layout::band returns the first match, so a second band of the same kind and level would
        // never be printed. Bands without a group keep level 0 and may thus occur once each.
        if (m_layout.band(b.kind, b.level))
            fail("the band '" + w[1] + "' is given twice");
        m_layout.bands.push_back(std::move(b));
    }

    void item(const std::string& kind, const std::vector<std::string>& w, const std::string& expr,
              bool hasExpr)
    {
        if (m_layout.bands.empty())
            fail(kind + " stands outside a band");
        if (w.size() < 5)
            fail(kind + " takes x, y, width and height");
        Item it;
        it.kind = kind == "text" ? Item::Text : kind == "picture" ? Item::Picture
                : kind == "line" ? Item::Line : Item::Box;
        it.x = number(w[1]);
        it.y = number(w[2]);
        it.w = number(w[3]);
        it.h = number(w[4]);
        if (it.kind == Item::Line) {  // x1 y1 x2 y2
            it.w -= it.x;
            it.h -= it.y;
        }
        for (size_t i = 5; i < w.size(); ++i)
            option(it, w[i]);
        bool wantsExpr = it.kind == Item::Text || it.kind == Item::Picture;
        if (wantsExpr && (!hasExpr || expr.empty()))
            fail(kind + " needs ':' and an expression");
        if (wantsExpr)
            it.expr = expression(expr);
        m_layout.bands.back().items.push_back(std::move(it));
    }

    void option(Item& it, const std::string& word)
    {
        std::string o = db::lower(word);
        if (o == "left" || o == "center" || o == "right") {
            it.align = o == "left" ? Align::Left : o == "center" ? Align::Center : Align::Right;
            return;
        }
        if (o.starts_with("pen=")) {
            it.pen = number(o.substr(4));
            return;
        }
        if (o.starts_with("font=")) {
            std::string name = o.substr(5);
            // The name is resolved to an index at once, against the fonts declared above this
            // line. Both sides are in lower case, so the spelling of the name does not matter; if
            // a name was declared twice, the first one is taken.
            for (size_t f = 0; f < m_layout.fonts.size(); ++f)
                if (m_layout.fonts[f].name == name) {
                    it.font = int(f);
                    return;
                }
            fail("there is no font '" + word.substr(5) + "'");
        }
        fail("unknown option '" + word + "'");
    }

    Layout m_layout;
    int m_line = 0;
};

}  // namespace

// The pointer leads into `bands` and holds only until that vector changes; null means that the
// layout has no such band.
const Band* Layout::band(BandKind kind, int level) const
{
    for (const auto& b : bands)
        if (b.kind == kind && b.level == level)
            return &b;
    return nullptr;
}

std::optional<int> Layout::setupNumber(const std::string& key) const
{
    for (const auto& line : setup) {
        // The key is looked for anywhere in the line, and the first line holding it decides:
        // without a "=" or a number there, the answer is empty and later lines are not tried.
        if (db::upper(line).find(db::upper(key)) == std::string::npos)
            continue;
        size_t eq = line.find('=');
        if (eq == std::string::npos)
            return std::nullopt;
        try {
            return std::stoi(line.substr(eq + 1));
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

int Layout::paperWidth() const
{
    auto w = setupNumber("PAPERWIDTH");
    // Zero and negative widths count as missing; 2100 tenths of a millimetre is the width of A4.
    return w && *w > 0 ? *w : 2100;
}

int Layout::paperLength() const
{
    auto l = setupNumber("PAPERLENGTH");
    return l && *l > 0 ? *l : 2970;
}

Layout parseLayout(const std::string& text, const std::string& name)
{
    return LayoutParser(name).run(text);
}

Layout loadLayout(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw LayoutError("The report layout " + file.string() + " cannot be read.");
    std::stringstream text;
    text << in.rdbuf();
    Layout l = parseLayout(text.str(), file.stem().string());
    l.file = file;
    // Without a kannada directive the file name decides: "listK.vrl" has the name "listK" and
    // counts as a Kannada layout.
    if (!l.kannada) {
        std::string n = l.name;
        l.kannada = !n.empty() && (n.back() == 'K' || n.back() == 'k');
    }
    return l;
}

// The new set-up lines go to the top, where they are valid because they depend on no other
// directive. The remaining lines, comments included, follow in their old order, each ended by a
// line feed even if the last had none.
std::string replaceSetup(const std::string& text, const std::vector<std::string>& setup)
{
    std::string out;
    for (const auto& s : setup)
        out += "setup " + s + "\n";
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        if (!isSetupLine(line))
            out += line + "\n";
    return out;
}

}  // namespace vemora::report
