// The standard paper forms: the twelve sizes the report output asks for, installed for a
// printer in the data folder's registry, replacing forms of those names and nothing else.
#include "backup/StandardPapers.h"

#include "report/PaperForms.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::backup;
using report::PaperForm;
using report::PaperFormRegistry;

namespace {

std::optional<PaperForm> formOf(const PaperFormRegistry& r, const std::string& printer,
                                const std::string& name)
{
    for (const auto& f : r.forms(printer))
        if (f.name == name)
            return f;
    return std::nullopt;
}

}  // namespace

TEST(StandardPapers, TheTwelveSizesAreTheOnesTheReportsAskFor)
{
    std::vector<std::string> names;
    for (const auto& p : kStandardPapers) {
        names.push_back(p.name);
        // the report output names a paper of this size by this name
        EXPECT_EQ(report::paperFormName(p.width * 254, p.length * 254), p.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"10X12", "8X12", "10X8", "8X8", "10X4", "8X4",
                                               "10X6", "8X6", "14X12", "14X6", "14X7", "8X7"}));
}

TEST(StandardPapers, InstallingReplacesFormsOfTheseNamesOnly)
{
    testkit::TempDir data;
    auto file = PaperFormRegistry::defaultFile(data.path());
    {
        PaperFormRegistry r;
        r.add("dot", {300, "10x12", 1000, 1000});  // an old 10X12 of another size
        r.add("dot", {301, "10X7", 2540, 1778});   // not one of the twelve
        r.add("laser", {302, "8X4", 100, 100});    // another printer's
        r.save(file);
    }
    ScriptedPrompter p;
    ASSERT_EQ(installStandardPapers(data.path(), "dot", p), Outcome::Done);
    ASSERT_EQ(p.shown.size(), 1u);
    EXPECT_EQ(p.shown[0].text, "Papersize is Created Successfully");
    EXPECT_EQ(p.shown[0].type, mb::Ok);

    auto r = PaperFormRegistry::load(file);
    EXPECT_EQ(r.forms("dot").size(), 13u);
    auto f = formOf(r, "dot", "10X12");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->width, 2540);
    EXPECT_EQ(f->length, 3048);
    EXPECT_EQ(f->number, 300);  // the form replaced keeps its number
    EXPECT_EQ(formOf(r, "dot", "14X7")->width, 3556);
    EXPECT_EQ(formOf(r, "dot", "14X7")->length, 1778);
    EXPECT_EQ(formOf(r, "dot", "10X7")->number, 301);
    EXPECT_EQ(formOf(r, "laser", "8X4")->width, 100);

    // A second run shows only the closing message and leaves the same forms.
    ScriptedPrompter again;
    ASSERT_EQ(installStandardPapers(data.path(), "dot", again), Outcome::Done);
    EXPECT_EQ(again.shown.size(), 1u);
    auto second = PaperFormRegistry::load(file).forms("dot");
    auto first = r.forms("dot");
    ASSERT_EQ(second.size(), first.size());
    for (const auto& g : first) {
        auto h = formOf(PaperFormRegistry::load(file), "dot", g.name);
        ASSERT_TRUE(h) << g.name;
        EXPECT_EQ(h->number, g.number);
        EXPECT_EQ(h->width, g.width);
        EXPECT_EQ(h->length, g.length);
    }
    // The report output finds them for a layout of 8 by 4 inches.
    auto choice = report::choosePaperForm({{"dot", 13, second}}, "8X4");
    EXPECT_EQ(choice.printer, "dot");
}

TEST(StandardPapers, ARegistryThatCannotBeSavedIsSaidSoAndNoSuccess)
{
    testkit::TempDir data;
    std::filesystem::create_directory(PaperFormRegistry::defaultFile(data.path()));
    ScriptedPrompter p;
    EXPECT_EQ(installStandardPapers(data.path(), "dot", p), Outcome::Failed);
    ASSERT_EQ(p.shown.size(), 1u);
    EXPECT_TRUE(p.shown[0].text.starts_with("cannot create form\n")) << p.shown[0].text;
}
