#pragma once
/* Plain C interface of libnumlang.so (the clsNumToWords class): a 32-bit number in English
   words or in Kannada glyph codes, 0-terminated. Returns the text's length, or -1 (nothing
   written beyond outsize) when the buffer is too small. 0 and negative numbers give "". */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

__attribute__((visibility("default")))
int numlang_readtoeng(int32_t n, char *out, int outsize);

__attribute__((visibility("default")))
int numlang_readtokan(int32_t n, char *out, int outsize);

#ifdef __cplusplus
}
#endif
