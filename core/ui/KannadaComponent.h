// The Kannada entry component as the screens use it: loaded at run time by its identifier
// "Project1.KANCONTROL" through the component registry, it turns Roman-letter text into the
// Kannada glyph codes that the Kannada fields store.
#pragma once

#include <string>

namespace vemora::ui {

class KannadaComponent {
public:
    // The process's one instance; the library is loaded on first use.
    static KannadaComponent& instance();

    // getbashe: the glyph codes of the whole text, without blanks at either end. Throws
    // std::runtime_error when the component cannot be loaded or the text is too long.
    std::string getbashe(const std::string& roman);

private:
    KannadaComponent();
    using GetBashe = int (*)(const char*, char*, int);
    GetBashe m_getbashe = nullptr;
};

}  // namespace vemora::ui
