#pragma once
// A scanned page in memory, and its assembly from the frames SANE delivers: gray or colour
// in one pass, or the three colour planes of a three-pass scanner, at 1, 8 or 16 bits.

#include <sane/sane.h>

#include <cstdint>
#include <vector>

namespace scanner {

struct Page {
    int width = 0;
    int height = 0;
    int channels = 0;  // 1 gray, 3 red-green-blue
    int dpi = 0;       // 0 when the device does not say
    std::vector<uint8_t> pixels;  // rows top down, width * channels bytes each, 8 bits a sample
};

class PageAssembler {
public:
    // One frame: data holds whole lines of p.bytes_per_line bytes; when p.lines is -1 (a
    // hand scanner) the height is what arrived. Throws ScanError on a format it cannot hold.
    void addFrame(const SANE_Parameters& p, const std::vector<uint8_t>& data);
    // The page once every frame has arrived; throws ScanError when it is empty or a colour
    // plane is missing.
    Page take();

private:
    Page page_;
    unsigned planes_ = 0;  // bit per colour plane received
};

}  // namespace scanner
