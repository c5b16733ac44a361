/*
 * Builds one 8-bit page out of the frames of a scan. The first frame fixes the size and channel
 * count; later ones may only add the remaining colour planes of the same width. The page and the
 * set of planes received carry over between addFrame calls, until take checks that the page is
 * complete, hands it over and resets both for the next.
 */
#include "scanner/page.h"

#include "scanner/scanit.h"

#include <algorithm>
#include <cstring>

namespace scanner {
namespace {

// Being noreturn, it lets the format switch in addFrame end in a call to it without giving
// channels a value.
[[noreturn]] void unsupported(const char* what)
{
    throw ScanError(SANE_STATUS_UNSUPPORTED, std::string("The scanner sent ") + what
                                                 + ", which cannot be saved as a bitmap");
}

// Sample idx of a line as 8 bits. In 1-bit gray a set bit is black; in colour it is full.
uint8_t sample(const uint8_t* line, int idx, int depth, bool gray)
{
    switch (depth) {
    case 8:
        return line[idx];
    // Keeps the high byte, so 0xABCD becomes 0xAB. The copy avoids reading a 16-bit value from an
    // address that may not be aligned.
    case 16: {
        uint16_t v;
        std::memcpy(&v, line + 2 * static_cast<size_t>(idx), 2);  // host byte order
        return static_cast<uint8_t>(v >> 8);
    }
    // Depth 1, as addFrame refuses the other depths. The leftmost pixel is the highest bit: idx 10
    // is bit 5 of byte 1.
    default: {
        const bool set = (line[idx / 8] >> (7 - idx % 8)) & 1;
        return set == gray ? 0 : 255;
    }
    }
}

}  // namespace

void PageAssembler::addFrame(const SANE_Parameters& p, const std::vector<uint8_t>& data)
{
    if (p.depth != 1 && p.depth != 8 && p.depth != 16)
        unsupported("samples of an unusual depth");
    int channels;  // in this frame
    // Stays -1 when the frame carries all the channels of the page; otherwise it is the channel
    // that the frame fills.
    int plane = -1;
    switch (p.format) {
    case SANE_FRAME_GRAY: channels = 1; break;
    case SANE_FRAME_RGB: channels = 3; break;
    case SANE_FRAME_RED: channels = 1; plane = 0; break;
    case SANE_FRAME_GREEN: channels = 1; plane = 1; break;
    case SANE_FRAME_BLUE: channels = 1; plane = 2; break;
    default: unsupported("a frame format other than gray or colour");
    }
    const int width = p.pixels_per_line;
    // Bits rounded up to bytes: ten 1-bit gray pixels need 2. A line may be longer, as devices may
    // pad it, but not shorter, or sample would read past its end. The max keeps a negative width
    // from turning into a huge size before it is refused.
    const size_t needed = (static_cast<size_t>(std::max(width, 0)) * channels * p.depth + 7) / 8;
    if (width <= 0 || p.bytes_per_line <= 0 || static_cast<size_t>(p.bytes_per_line) < needed)
        throw ScanError(SANE_STATUS_IO_ERROR, "The scanner sent lines of an impossible size");
    const size_t bpl = static_cast<size_t>(p.bytes_per_line);
    // The division drops an incomplete last line.
    size_t lines = data.size() / bpl;
    if (p.lines >= 0)
        lines = std::min(lines, static_cast<size_t>(p.lines));  // a short page keeps what came

    const bool firstFrame = page_.channels == 0;
    if (firstFrame) {
        page_.width = width;
        page_.height = static_cast<int>(lines);
        // A single plane already reserves room for three channels, and the zero fill stands in
        // until the other planes arrive.
        page_.channels = plane < 0 ? channels : 3;
        page_.pixels.assign(static_cast<size_t>(width) * page_.channels * lines, 0);
    } else {
        if (plane < 0 || page_.channels != 3 || width != page_.width)
            throw ScanError(SANE_STATUS_IO_ERROR, "The scanner's colour planes do not match");
        // Planes may differ in length, and the page shrinks to the shortest: 100, 98 and 100 lines
        // give 98. The pixel buffer keeps its size until take.
        page_.height = std::min(page_.height, static_cast<int>(lines));
    }
    if (plane >= 0 && (planes_ & (1u << plane)))
        throw ScanError(SANE_STATUS_IO_ERROR, "The scanner sent a colour plane twice");

    // Colour planes also have one channel but are not gray: their 1-bit samples have the opposite
    // polarity.
    const bool gray = p.format == SANE_FRAME_GRAY;
    const size_t rowBytes = static_cast<size_t>(width) * page_.channels;
    for (size_t y = 0; y < static_cast<size_t>(page_.height); ++y) {
        const uint8_t* in = data.data() + y * bpl;
        uint8_t* out = page_.pixels.data() + y * rowBytes;
        if (plane < 0) {
            for (int i = 0; i < width * channels; ++i)
                out[i] = sample(in, i, p.depth, gray);
        } else {
            for (int x = 0; x < width; ++x)
                out[3 * x + plane] = sample(in, x, p.depth, false);
        }
    }
    if (plane >= 0)
        planes_ |= 1u << plane;
}

Page PageAssembler::take()
{
    if (page_.channels == 0 || page_.height <= 0)
        throw ScanError(SANE_STATUS_IO_ERROR, "The scanner sent an empty page");
    // 0 means that the page came in one pass, 7 (1 + 2 + 4) that red, green and blue have all
    // arrived.
    if (planes_ != 0 && planes_ != 7)
        throw ScanError(SANE_STATUS_IO_ERROR, "The scanner sent only some colour planes");
    // Cuts off the rows that a shorter plane left incomplete. Rows are stored top down, so they
    // lie at the end.
    page_.pixels.resize(static_cast<size_t>(page_.width) * page_.channels * page_.height);
    Page done = std::move(page_);
    // Channels back at 0 is what makes the next addFrame start a new page.
    page_ = Page();
    planes_ = 0;
    return done;
}

}  // namespace scanner
