// The interest heads whose voucher lines carry an interest-upto date (`intuptoenableinvo`).
#pragma once

#include <cstdint>

namespace vemora::period {

// True for 1101 investment interest, 1100 borrowing interest, 606 loan interest, 650 deposit
// interest paid and 1516 interest.
constexpr bool intuptoenableinvo(int64_t head)
{
    return head == 1101 || head == 1100 || head == 606 || head == 650 || head == 1516;
}

}  // namespace vemora::period
