// The Kannada names of the demo society, by their English text: each as the Roman letters a
// clerk types for it and the Kannada text they give through the transliterator (which tests
// hold them to). Heads, code-list items, members, parents and streets all come from here.
#pragma once

#include <string>
#include <vector>

namespace vemora::demo {

struct KannadaName {
    const char* english;
    const char* roman;
    const char* intended;  // UTF-8
};

const std::vector<KannadaName>& kannadaNames();
// The name of an English text; null when the demo has none.
const KannadaName* kannadaName(const std::string& english);

}  // namespace vemora::demo
