// The component registry: each component library loads by its identifier and its plain C
// interface answers; unknown identifiers, missing libraries and missing symbols fail with
// a message that says which.

#include "registry/component_registry.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using GetBashe = int (*)(const char*, char*, int);
using ReadNumber = int (*)(int32_t, char*, int);

// Runs f and returns the text of the ComponentError it throws. Without one it returns "no error",
// so a missing failure shows up as a plain text mismatch; exceptions of other types pass through
// to the test framework.
std::string message(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vemora::ComponentError& e) {
        return e.what();
    }
    return "no error";
}

TEST(ComponentRegistry, KnowsTheLibraryOfEachIdentifier)
{
    EXPECT_EQ(vemora::ComponentRegistry::libraryName("Project1.KANCONTROL"), "libkanpad.so");
    EXPECT_EQ(vemora::ComponentRegistry::libraryName("varnika.BASHE"), "libtranslit.so");
    EXPECT_EQ(vemora::ComponentRegistry::libraryName("numlang.clsNumToWords"), "libnumlang.so");
    EXPECT_EQ(vemora::ComponentRegistry::libraryName("scanner.scanit"), "libscanner.so");
    // A different case in the identifier is enough to make it unknown, and unknown is an empty
    // name here, not an exception.
    EXPECT_EQ(vemora::ComponentRegistry::libraryName("Project1.kancontrol"), "");
}

// Works on the real libraries, so they must have been built and lie in one of the default search
// folders.
TEST(ComponentRegistry, LoadsEachComponentByIdentifier)
{
    vemora::ComponentRegistry registry;
    char out[64];

    // symbol() only casts the address. Nothing checks that the pointer type matches the exported
    // function, so the aliases above must be kept in step with the C interfaces.
    auto kanpad = registry.symbol<GetBashe>("Project1.KANCONTROL", "kanpad_getbashe");
    EXPECT_EQ(kanpad("ka", out, sizeof out), 2);
    EXPECT_EQ(std::string(out), "\x4F\xDA");

    auto bashe = registry.symbol<GetBashe>("varnika.BASHE", "translit_getbashe");
    EXPECT_EQ(bashe("ma", out, sizeof out), 2);
    EXPECT_EQ(std::string(out), "\x4D\x40");

    auto eng = registry.symbol<ReadNumber>("numlang.clsNumToWords", "numlang_readtoeng");
    // "One Lakh " has nine characters with its trailing space; the terminator is not counted.
    EXPECT_EQ(eng(100000, out, sizeof out), 9);
    EXPECT_STREQ(out, "One Lakh ");
    auto kan = registry.symbol<ReadNumber>("numlang.clsNumToWords", "numlang_readtokan");
    // Five glyph bytes and a space.
    EXPECT_EQ(kan(1, out, sizeof out), 6);

    // a second look-up reuses the loaded library
    EXPECT_EQ(registry.load("Project1.KANCONTROL"), registry.load("Project1.KANCONTROL"));
}

// Goes through the plain factory function and checks the result through Qt's base classes and
// meta-object, so the test needs no header of the component.
TEST(ComponentRegistry, CreatesTheEntryControlThroughItsFactory)
{
    int argc = 1;
    char name[] = "registry_tests";
    char* argv[] = {name, nullptr};
    // A QApplication has to exist before the first QWidget. It keeps references to argc and argv,
    // which is why they are locals that outlive it.
    QApplication app(argc, argv);
    vemora::ComponentRegistry registry;
    auto create = registry.symbol<QWidget* (*)(QWidget*)>("Project1.KANCONTROL",
                                                          "kanpad_create_control");
    // Declared after app, so it is destroyed first. As the control's parent it also deletes the
    // control, which therefore must not be deleted here.
    QWidget host;
    QWidget* control = create(&host);
    // An assertion, not an expectation, because the lines below dereference the pointer.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parent(), &host);
    EXPECT_STREQ(control->metaObject()->className(), "kanpad::KANCONTROL");
    // Finds the child by its Qt object name, so renaming that object in the control breaks this
    // look-up.
    auto* label = control->findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("kannada"));
}

TEST(ComponentRegistry, FailuresNameWhatIsMissing)
{
    const std::filesystem::path empty =
        std::filesystem::temp_directory_path() / "vemora_registry_empty";
    // Does not fail when the folder is left over from an earlier run.
    std::filesystem::create_directories(empty);
    // A single search folder makes the list in the message predictable.
    vemora::ComponentRegistry nowhere({empty.string()});
    EXPECT_EQ(message([&] { nowhere.load("scanner.scanit"); }),
              "Component \"scanner.scanit\" needs libscanner.so, which is in none of the "
              "folders: " + empty.string());
    // The identifier is checked before any folder, so the message names no library.
    EXPECT_EQ(message([&] { nowhere.load("no.such"); }),
              "Unknown component identifier \"no.such\"");

    vemora::ComponentRegistry registry;
    // The function belongs to another component. It must not be found here, which shows that the
    // look-up is bound to the library of the given identifier.
    EXPECT_EQ(message([&] { registry.rawSymbol("varnika.BASHE", "kanpad_getbashe"); }),
              "Component \"varnika.BASHE\" (libtranslit.so) has no symbol "
              "\"kanpad_getbashe\"");
}

TEST(ComponentRegistry, SearchesProgramFolderLibFolderEnvironmentAndBuild)
{
    // The environment belongs to the whole process, so the variable is set just for the one call
    // that reads it.
    setenv("VEMORA_COMPONENTS", "/opt/one:/opt/two", 1);
    const auto dirs = vemora::ComponentRegistry::defaultSearchDirs();
    unsetenv("VEMORA_COMPONENTS");
    // Two folders from the program's path, two from the variable and one from the build. The count
    // holds when the registry was compiled with VEMORA_COMPONENT_BUILD_DIR; it also guards the
    // indexing below.
    ASSERT_EQ(dirs.size(), 5u);
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(dirs[0], exe.parent_path().string());
    EXPECT_EQ(dirs[1], (exe.parent_path().parent_path() / "lib").string());
    EXPECT_EQ(dirs[2], "/opt/one");
    EXPECT_EQ(dirs[3], "/opt/two");
}

}  // namespace
