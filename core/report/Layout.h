// Report layouts: the bands, fonts and items of one layout file of reports/, read from
// our own small text format (docs/report-layouts.md). Lengths are tenths of a millimetre.
#pragma once

#include "report/Expression.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vemora::report {

// The extension of layout files.
inline constexpr const char* kLayoutExtension = ".vrl";

// A layout that cannot be read: the message names the file and the line.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FontSpec {
    std::string name;
    std::string family = "DejaVu Sans";
    double points = 10;
    bool bold = false;
    bool italic = false;
};

enum class Align { Left, Center, Right };

struct Item {
    enum Kind { Text, Line, Box, Picture } kind = Text;
    int x = 0, y = 0, w = 0, h = 0;  // a line runs from (x, y) to (x + w, y + h)
    int pen = 3;                      // line width
    int font = 0;                     // index into Layout::fonts
    Align align = Align::Left;
    Expression expr;                  // the text, or the picture's file name
};

enum class BandKind { Title, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, Summary };

struct Band {
    BandKind kind = BandKind::Detail;
    int level = 0;  // group bands: 1 for the outermost group
    int height = 0;
    std::vector<Item> items;
};

struct Layout {
    std::string name;             // file name without folder and extension
    std::filesystem::path file;   // where it was read from
    std::vector<std::string> setup;  // printer set-up lines ("PAPERWIDTH=2100")
    int margins[4] = {100, 100, 100, 100};  // left, top, right, bottom
    bool kannada = false;         // a Kannada layout: glyph-code fields drawn as Kannada
    std::vector<FontSpec> fonts;  // the first, "body", is the default
    std::vector<Expression> groups;  // group expressions, outermost first
    std::vector<Band> bands;
    AggregateList aggregates;

    const Band* band(BandKind kind, int level = 0) const;
    // The whole number behind "=" on the first set-up line holding `key` (any case).
    std::optional<int> setupNumber(const std::string& key) const;
    int paperWidth() const;   // PAPERWIDTH, else 2100
    int paperLength() const;  // PAPERLENGTH, else 2970
};

// Parses layout text; errors say "<name>, line N: ...".
Layout parseLayout(const std::string& text, const std::string& name);
// Reads a layout file; the name is the file name without extension.
Layout loadLayout(const std::filesystem::path& file);
// The layout text with its set-up lines replaced by `setup` (none when empty).
std::string replaceSetup(const std::string& text, const std::vector<std::string>& setup);

}  // namespace vemora::report
