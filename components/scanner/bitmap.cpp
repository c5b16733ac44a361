/*
 * Writes a page into one byte vector: file header, information header, a palette for gray pages,
 * then the rows from the last to the first. All sizes are worked out and checked against 32 bits
 * before the first byte is written, because the headers come first and hold them. Pages too large
 * for those fields are refused with a ScanError.
 */
#include "scanner/bitmap.h"

#include "scanner/scanit.h"

#include <cmath>
#include <cstdint>

namespace scanner {
namespace {

// Low byte first whatever the host's byte order, as the format asks: 0x1234 becomes 34 12.
void put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

}  // namespace

std::vector<uint8_t> bitmapFile(const Page& page)
{
    const bool gray = page.channels == 1;
    const uint32_t width = static_cast<uint32_t>(page.width);
    const uint32_t height = static_cast<uint32_t>(page.height);
    // Keeps width * 3 and the rounding below within 32 bits. A negative page width has become a
    // huge number by the cast and is refused here too.
    if (width > UINT32_MAX / 4 - 3)
        throw ScanError(-1, "The scanned page is too large for a bitmap file");
    const uint32_t rowBytes = width * (gray ? 1 : 3);
    // Rounds up to a multiple of four: five colour pixels take 15 bytes, so the stride is 16.
    const uint32_t stride = (rowBytes + 3) & ~3u;
    const uint32_t paletteBytes = gray ? 256 * 4 : 0;
    const uint32_t dataOffset = 14 + 40 + paletteBytes;
    // Computed in 64 bits, since the 32-bit product two lines below could wrap before it was
    // checked.
    if (uint64_t(stride) * height + dataOffset > UINT32_MAX)
        throw ScanError(-1, "The scanned page is too large for a bitmap file");
    const uint32_t imageBytes = stride * height;
    // Dots per inch to dots per metre: 300 / 0.0254 rounds to 11811. An unknown resolution stays
    // 0.
    const uint32_t perMetre =
        page.dpi > 0 ? static_cast<uint32_t>(std::lround(page.dpi / 0.0254)) : 0;

    std::vector<uint8_t> out;
    out.reserve(dataOffset + imageBytes);
    out.push_back('B');
    out.push_back('M');
    put32(out, dataOffset + imageBytes);
    put32(out, 0);
    put32(out, dataOffset);

    put32(out, 40);  // BITMAPINFOHEADER
    put32(out, width);
    put32(out, height);  // positive: bottom-up rows
    put16(out, 1);
    put16(out, gray ? 8 : 24);
    put32(out, 0);  // no compression
    put32(out, imageBytes);
    put32(out, perMetre);
    put32(out, perMetre);
    put32(out, gray ? 256 : 0);
    put32(out, 0);
    // Each gray level maps to itself, so the samples can be written unchanged as palette indexes.
    // The 256 entries of four bytes must match paletteBytes, or dataOffset would point to the
    // wrong place.
    for (uint32_t i = 0; gray && i < 256; ++i) {
        const auto level = static_cast<uint8_t>(i);
        out.insert(out.end(), {level, level, level, 0});
    }

    // The test comes before the decrement, so the unsigned counter runs from height - 1 to 0 and a
    // height of 0 writes no row.
    for (uint32_t y = height; y-- > 0;) {
        const uint8_t* row = page.pixels.data() + static_cast<size_t>(y) * rowBytes;
        if (gray) {
            out.insert(out.end(), row, row + rowBytes);
        } else {
            for (uint32_t x = 0; x < width; ++x)  // stored blue, green, red
                out.insert(out.end(), {row[3 * x + 2], row[3 * x + 1], row[3 * x]});
        }
        out.insert(out.end(), stride - rowBytes, 0);
    }
    return out;
}

}  // namespace scanner
