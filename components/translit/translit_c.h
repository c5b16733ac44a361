#pragma once
/* Plain C interface of libtranslit.so (the BASHE class). Input is Roman-letter text in code
   page 1252 bytes; output is the Kannada glyph codes, 0-terminated. Returns the result's
   length, or -1 (nothing written beyond outsize) on an engine error or a too small buffer. */

#ifdef __cplusplus
extern "C" {
#endif

__attribute__((visibility("default")))
int translit_getbashe(const char *roman, char *out, int outsize);

#ifdef __cplusplus
}
#endif
