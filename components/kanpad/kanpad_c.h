#pragma once
/* Plain C interface of libkanpad.so. Input is Roman-letter text in code page 1252 bytes;
   output is the Kannada glyph codes, one byte each, 0-terminated. Returns the result's
   length, or -1 (nothing written beyond outsize) on an engine error or a too small buffer. */

#ifdef __cplusplus
extern "C" {
#endif

__attribute__((visibility("default")))
int kanpad_getbashe(const char *roman, char *out, int outsize);

#ifdef __cplusplus
}

class QWidget;
/* A new KANCONTROL (a kanpad::KANCONTROL) with the given parent. */
extern "C" __attribute__((visibility("default"))) QWidget *kanpad_create_control(QWidget *parent);
#endif
