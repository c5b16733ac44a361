/*
 * Writes the rows of a cursor to a file in one of three independent ways, converting values by
 * their kind. The spreadsheet keeps numbers, booleans and dates as typed cells, the dBase table
 * forces everything into fixed-width text fields, and the XML holds plain text. The dBase table is
 * built whole in memory before its file is opened, so a refused value leaves an existing file as
 * it was. Each writer throws ExportError when its file cannot be written.
 */
#include "report/RowData.h"

#include <QFile>
#include <QString>
#include <QXmlStreamWriter>

#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace vemora::report {

namespace {

// Latin-1 bytes equal the code points of the same number, so no input can fail: byte E9 becomes C3
// A9. Passing the length keeps embedded zero bytes.
std::string latin1ToUtf8(const std::string& bytes)
{
    return QString::fromLatin1(bytes.data(), qsizetype(bytes.size())).toStdString();
}

// A cell's text as a reader of the file expects it.
std::string cellText(const Value& v)
{
    return v.kind() == Value::Kind::Bytes ? latin1ToUtf8(v.toBytes().data) : v.toText();
}

}  // namespace

void writeRowsXlsx(const db::Cursor& c, const std::filesystem::path& file)
{
    lxw_workbook_options opts{};
    // In this mode the library writes out a row once a later one is begun, which keeps memory use
    // flat. Cells must therefore come in ascending row order: the header first, then row by row.
    opts.constant_memory = LXW_TRUE;
    std::string name = file.string();
    lxw_workbook* wb = workbook_new_opt(name.c_str(), &opts);
    if (!wb)
        throw ExportError("The file " + name + " cannot be written.");
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    lxw_format* dateFormat = workbook_add_format(wb);
    format_set_num_format(dateFormat, "dd/mm/yyyy");
    for (int col = 0; col < c.columnCount(); ++col)
        worksheet_write_string(ws, 0, lxw_col_t(col), c.columnName(col).c_str(), nullptr);
    for (int r = 0; r < c.rowCount(); ++r) {
        // Sheet row 0 holds the column names, so cursor row 0 goes to sheet row 1.
        auto row = lxw_row_t(r + 1);
        for (int col = 0; col < c.columnCount(); ++col) {
            const Value& v = c.at(r, col);
            auto cc = lxw_col_t(col);
            switch (v.kind()) {
            case Value::Kind::Null: break;
            case Value::Kind::Bool: worksheet_write_boolean(ws, row, cc, v.toBool(), nullptr); break;
            case Value::Kind::Int:
            case Value::Kind::Decimal:
                // The sheet holds numbers in its own binary form; the text is exact.
                worksheet_write_number(ws, row, cc, std::stod(v.toText()), nullptr);
                break;
            case Value::Kind::Date: {
                Date d = v.toDate();
                // An empty date leaves the cell blank, as a null does.
                if (d.isEmpty())
                    break;
                // Excel stores a date as a day number; without dateFormat the cell would show that
                // number.
                lxw_datetime dt{d.year(), d.month(), d.day(), 0, 0, 0};
                worksheet_write_datetime(ws, row, cc, &dt, dateFormat);
                break;
            }
            default:
                worksheet_write_string(ws, row, cc, cellText(v).c_str(), nullptr);
            }
        }
    }
    if (workbook_close(wb) != LXW_NO_ERROR)
        throw ExportError("The file " + name + " cannot be written.");
}

// The field widths are settled first, because the record size in the header depends on all of
// them; then come the header, the descriptors and the records.
void writeRowsDbf(const db::Cursor& c, const std::filesystem::path& file,
                  const std::vector<DbfColumn>& layout)
{
    // dBase III: a header, one 32-byte descriptor per field, then fixed-width records.
    using Field = DbfColumn;
    std::vector<Field> fields(c.columnCount());
    if (!layout.empty()) {
        // Layout entries are matched to columns by position, so the counts must agree. The field
        // names come from the cursor in either case.
        if (int(layout.size()) != c.columnCount())
            throw ExportError("The layout of " + file.string() + " does not match its columns.");
        fields = layout;
    }
    // Runs only when no layout was given. All rows are scanned before a column is called numeric,
    // since a single value of another kind rules that out.
    for (int col = 0; layout.empty() && col < c.columnCount(); ++col) {
        Field& f = fields[col];
        bool numeric = true, sawValue = false;
        for (int r = 0; r < c.rowCount(); ++r) {
            const Value& v = c.at(r, col);
            if (v.isNull())
                continue;
            // Keeps a column of nulls from passing as numeric; it stays 'C' with width 1.
            sawValue = true;
            auto k = v.kind();
            if (k == Value::Kind::Date) f.type = 'D';
            else if (k == Value::Kind::Bool) f.type = 'L';
            // The largest scale wins: 1.5 and 2.125 give three decimals.
            if (k == Value::Kind::Decimal)
                f.decimals = std::max(f.decimals, v.toDecimal().scale());
            numeric = numeric && (k == Value::Kind::Int || k == Value::Kind::Decimal);
            // Longer text is cut to 254 bytes when the record is written; the descriptor has a
            // single byte for the width.
            f.width = std::max(f.width, int(std::min<size_t>(254, v.toText().size())));
        }
        if (sawValue && numeric)
            f.type = 'N';
        // Numbers do not use the measured width but 20 plus the decimals, at most 30: two decimals
        // give 22.
        if (f.type == 'N') f.width = std::min(20 + f.decimals, 30);
        if (f.type == 'D') f.width = 8;
        if (f.type == 'L') f.width = 1;
    }
    // Starts at 1 for the deletion flag before each record: widths 10, 8 and 1 give 20.
    int recordSize = 1;
    for (const auto& f : fields)
        recordSize += f.width;
    // The fixed header, the descriptors and the closing 0x0D byte: three fields give 32 + 96 + 1 =
    // 129.
    int headerSize = 32 + 32 * int(fields.size()) + 1;
    std::string out(32, '\0');
    out[0] = 0x03;
    Date today = Date::today();
    // The date of last update stores its year counted from 1900, so 2024 is kept as 124.
    out[1] = char(today.year() - 1900);
    out[2] = char(today.month());
    out[3] = char(today.day());
    // Writes the low byte first whatever the machine's own order: 1000 becomes E8 03 00 00.
    auto put32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i) out[at + i] = char((v >> (8 * i)) & 0xff);
    };
    put32(4, uint32_t(c.rowCount()));
    out[8] = char(headerSize & 0xff);
    out[9] = char(headerSize >> 8);
    out[10] = char(recordSize & 0xff);
    out[11] = char(recordSize >> 8);
    for (int col = 0; col < c.columnCount(); ++col) {
        std::string d(32, '\0');
        // The name field has eleven bytes and must end in a zero, which leaves ten for the name.
        std::string n = db::upper(c.columnName(col)).substr(0, 10);
        d.replace(0, n.size(), n);
        d[11] = fields[col].type;
        d[16] = char(fields[col].width);
        d[17] = char(fields[col].decimals);
        out += d;
    }
    out += '\x0d';
    for (int r = 0; r < c.rowCount(); ++r) {
        // A blank flag marks the record as not deleted.
        out += ' ';
        for (int col = 0; col < c.columnCount(); ++col) {
            const Value& v = c.at(r, col);
            const Field& f = fields[col];
            // A null number becomes blanks and a null logical '?', so neither reads as 0 or false.
            // A date loses its ISO hyphens, index 7 first because erasing index 4 would shift it:
            // 2024-03-05 becomes 20240305.
            std::string text;
            if (f.type == 'N') {
                text = v.isNull() ? "" : v.toDecimal().toString(f.decimals);
                if (!layout.empty() && int(text.size()) > f.width)
                    throw ExportError("The value " + text + " does not fit the column "
                                      + c.columnName(col) + " (N" + std::to_string(f.width)
                                      + "." + std::to_string(f.decimals) + ") of "
                                      + file.string() + ".");
            }
            else if (f.type == 'D')
                text = v.toDate().isEmpty() ? "" : v.toDate().toIso().erase(7, 1).erase(4, 1);
            else if (f.type == 'L')
                text = v.isNull() ? "?" : v.toBool() ? "T" : "F";
            else
                text = v.toText();
            // Cutting and padding make the field exactly f.width bytes, which keeps the records at
            // recordSize. Numbers are padded on the left: 42 in width 5 gets three blanks before
            // it.
            text = text.substr(0, f.width);
            int pad = f.width - int(text.size());
            out += f.type == 'N' ? std::string(pad, ' ') + text : text + std::string(pad, ' ');
        }
    }
    // The end-of-file mark of a dBase table.
    out += '\x1a';
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f.write(out.data(), std::streamsize(out.size()));
    if (!f.flush())
        throw ExportError("The file " + file.string() + " cannot be written.");
}

void writeRowsXml(const db::Cursor& c, const std::filesystem::path& file)
{
    QFile f(QString::fromStdString(file.string()));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw ExportError("The file " + file.string() + " cannot be written.");
    QXmlStreamWriter x(&f);
    x.setAutoFormatting(true);
    x.writeStartDocument();
    x.writeStartElement("rows");
    for (int r = 0; r < c.rowCount(); ++r) {
        x.writeStartElement("row");
        for (int col = 0; col < c.columnCount(); ++col) {
            x.writeStartElement("field");
            // The name goes into an attribute, so a column name need not be a valid XML element
            // name.
            x.writeAttribute("name", QString::fromStdString(c.columnName(col)));
            x.writeCharacters(QString::fromStdString(cellText(c.at(r, col))));
            x.writeEndElement();
        }
        x.writeEndElement();
    }
    x.writeEndElement();
    x.writeEndDocument();
    if (x.hasError() || !f.flush())
        throw ExportError("The file " + file.string() + " cannot be written.");
}

}  // namespace vemora::report
