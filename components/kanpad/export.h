#pragma once
// Marks the names that the component libraries, built with hidden visibility, export.

#define VEMORA_EXPORT __attribute__((visibility("default")))
