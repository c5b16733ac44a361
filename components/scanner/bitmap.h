#pragma once
// A page as the bytes of a Windows bitmap file: 8-bit with a gray palette for a gray page,
// 24-bit otherwise, rows bottom up and padded to four bytes.

#include "scanner/page.h"

#include <cstdint>
#include <vector>

namespace scanner {

std::vector<uint8_t> bitmapFile(const Page& page);

}  // namespace scanner
