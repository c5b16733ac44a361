// Transliterations per second: a 60-character name, and the longest text the 996-code work
// buffer takes.

#include "kanpad/transliterate.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_Name60(benchmark::State& state)
{
    const std::string name = "shree raamachandra venkaTaramaNa bhaTTa kuMdaapura uDupi ";
    std::string text = name;
    while (text.size() < 60)
        text += name;
    text.resize(60);
    for (auto _ : state)
        benchmark::DoNotOptimize(kanpad::transliterate(text));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Name60);

// Grows a text of words until one more word no longer fits the buffer.
std::string longestText()
{
    const std::string word = "namaskaara ";
    std::string text;
    for (;;) {
        try {
            kanpad::transliterate(text + word);
        } catch (const kanpad::OutputTooLong&) {
            return text;
        }
        text += word;
    }
}

void BM_LongestText(benchmark::State& state)
{
    const std::string text = longestText();
    for (auto _ : state)
        benchmark::DoNotOptimize(kanpad::transliterate(text));
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(std::to_string(text.size()) + " characters");
}
BENCHMARK(BM_LongestText);

}  // namespace

BENCHMARK_MAIN();
