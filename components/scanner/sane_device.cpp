/*
 * Drives a scanner through the SANE C interface: SaneLibrary brackets the use of the library, and
 * SaneDevice opens the first device listed, exposes its settings by name and reads pages from it.
 * Settings are looked up again on each access, because changing one can change which others are
 * active. A scan collects each frame's bytes, passes them to a PageAssembler and repeats until the
 * device reports the last frame. Thread counts taken before opening and before each frame let the
 * code wait for a backend's reader thread to leave. Failed SANE calls mostly become ScanError with
 * the status text.
 */
#include "scanner/sane_device.h"

#include "scanner/scanit.h"

#include <sane/saneopts.h>

#include <array>
#include <chrono>
#include <thread>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace scanner {
namespace {

std::string because(SANE_Status status) { return std::string(": ") + sane_strstatus(status); }

std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Decides which options exist for the rest of this code. An option needs a name because it is
// addressed by it, and types without a value, such as buttons and groups, are left out. A false
// result also covers a null descriptor, so callers may use d freely after true.
bool usable(const SANE_Option_Descriptor* d)
{
    if (!d || !d->name || !*d->name || !SANE_OPTION_IS_ACTIVE(d->cap)
        || !SANE_OPTION_IS_SETTABLE(d->cap))
        return false;
    switch (d->type) {
    case SANE_TYPE_STRING:
        return d->size > 0;
    case SANE_TYPE_BOOL:
    case SANE_TYPE_INT:
    case SANE_TYPE_FIXED:
        // An option holding several words is left out: value and set move exactly one word.
        return d->size == static_cast<SANE_Int>(sizeof(SANE_Word));  // single values only
    default:
        return false;
    }
}

const char* unitText(SANE_Unit unit)
{
    switch (unit) {
    case SANE_UNIT_PIXEL: return "px";
    case SANE_UNIT_BIT: return "bit";
    case SANE_UNIT_MM: return "mm";
    case SANE_UNIT_DPI: return "dpi";
    case SANE_UNIT_PERCENT: return "%";
    case SANE_UNIT_MICROSECOND: return "us";
    default: return "";
    }
}

// Fixed-point words carry 16 fractional bits, so the word 98304 stands for 1.5; whole numbers are
// converted as they are.
double number(const SANE_Option_Descriptor* d, SANE_Word w)
{
    return d->type == SANE_TYPE_FIXED ? SANE_UNFIX(w) : static_cast<double>(w);
}

// Copies a descriptor into plain strings and numbers, so the result stays valid when the backend
// changes its descriptors. Call it after usable has accepted d, since the name is read without a
// null test.
OptionInfo describe(const SANE_Option_Descriptor* d)
{
    OptionInfo o;
    o.name = d->name;
    o.title = d->title && *d->title ? d->title : d->name;
    o.description = d->desc ? d->desc : "";
    o.unit = unitText(d->unit);
    o.advanced = (d->cap & SANE_CAP_ADVANCED) != 0;
    switch (d->type) {
    case SANE_TYPE_BOOL: o.kind = OptionInfo::Kind::Bool; break;
    case SANE_TYPE_INT: o.kind = OptionInfo::Kind::Int; break;
    case SANE_TYPE_FIXED: o.kind = OptionInfo::Kind::Fixed; break;
    // The device's size includes the terminator, so a size of 8 leaves 7 characters.
    default: o.kind = OptionInfo::Kind::Text; o.maxLength = d->size - 1; break;
    }
    // The constraint is a union: its type has to be checked before one of its pointers is read.
    if (d->constraint_type == SANE_CONSTRAINT_RANGE && d->constraint.range) {
        o.hasRange = true;
        o.min = number(d, d->constraint.range->min);
        o.max = number(d, d->constraint.range->max);
        o.step = number(d, d->constraint.range->quant);
    } else if (d->constraint_type == SANE_CONSTRAINT_WORD_LIST && d->constraint.word_list) {
        const SANE_Word* words = d->constraint.word_list;  // words[0] is the count
        for (SANE_Word i = 1; i <= words[0]; ++i)
            o.numbers.push_back(number(d, words[i]));
    } else if (d->constraint_type == SANE_CONSTRAINT_STRING_LIST && d->constraint.string_list) {
        // This list has no count; a null pointer ends it.
        for (const SANE_String_Const* s = d->constraint.string_list; *s; ++s)
            o.texts.emplace_back(*s);
    }
    return o;
}

}  // namespace

// If the start fails the constructor throws, the destructor does not run and sane_exit is not
// called.
SaneLibrary::SaneLibrary()
{
    SANE_Int version = 0;
    const SANE_Status status = sane_init(&version, nullptr);
    if (status != SANE_STATUS_GOOD)
        throw ScanError(status, "The scanner library could not start" + because(status));
}

SaneLibrary::~SaneLibrary() { sane_exit(); }

namespace {

// The threads of this process now (Linux: the entries of /proc/self/task).
int threadCount()
{
    std::error_code ec;
    int n = 0;
    // Iterates with error codes so that it never throws for a file system error. If the folder
    // cannot be read the count is 0, and awaitThreads then returns at once.
    for (auto it = std::filesystem::directory_iterator("/proc/self/task", ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        ++n;
    return n;
}

// Waits, for two seconds at the most, until no more threads run than `count`.
void awaitThreads(int count)
{
    // 400 rounds of 5 ms make up the two seconds. The count is tested before each sleep, so
    // nothing is lost when the threads have already gone. Running out of time is not reported; the
    // caller simply carries on.
    for (int i = 0; i < 400 && threadCount() > count; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

}  // namespace

// The unused parameter makes the caller hold a started SaneLibrary. No reference is kept, so the
// caller must also keep it alive longer than the device.
SaneDevice::SaneDevice(const SaneLibrary&)
{
    // Taken before any device call, so that threads started by the backend later count as extra in
    // the destructor.
    threadsAtOpen_ = threadCount();
    const SANE_Device** devices = nullptr;
    // SANE_FALSE lists network scanners as well as local ones.
    SANE_Status status = sane_get_devices(&devices, SANE_FALSE);
    if (status != SANE_STATUS_GOOD)
        throw ScanError(status, "The scanners could not be listed" + because(status));
    // The list ends with a null pointer, so a null first entry means that it is empty.
    if (!devices || !devices[0])
        throw ScanError(kNoScanner, "No scanner was found");
    const SANE_Device* first = devices[0];
    status = sane_open(first->name, &handle_);
    if (status != SANE_STATUS_GOOD) {
        // No destructor runs after this throw, so there is nothing to cancel or close.
        handle_ = nullptr;
        throw ScanError(status, "The scanner " + quoted(first->name) + " could not be opened"
                                    + because(status));
    }
    title_ = std::string(first->vendor ? first->vendor : "") + " "
             + (first->model ? first->model : first->name);
}

// The order matters: wait for leftover threads, end any scan, then close. The handle is invalid
// after the last step.
SaneDevice::~SaneDevice()
{
    awaitThreads(threadsAtOpen_);  // the reader thread of a failed scan may still be leaving
    sane_cancel(handle_);
    sane_close(handle_);
}

// A device that will not tell its number of options yields an empty list, not an exception.
std::vector<OptionInfo> SaneDevice::list() const
{
    std::vector<OptionInfo> options;
    SANE_Int count = 0;
    if (sane_control_option(handle_, 0, SANE_ACTION_GET_VALUE, &count, nullptr)
        != SANE_STATUS_GOOD)
        return options;
    // Option 0 holds the number of options and counts itself, so the settings are 1 to count - 1.
    for (SANE_Int i = 1; i < count; ++i) {
        const SANE_Option_Descriptor* d = sane_get_option_descriptor(handle_, i);
        if (usable(d))
            options.push_back(describe(d));
    }
    return options;
}

// Returns the index of a usable option or throws, so callers can fetch its descriptor without
// testing it again. An inactive option counts as missing, even if the device knows the name.
int SaneDevice::find(std::string_view name) const
{
    SANE_Int count = 0;
    if (sane_control_option(handle_, 0, SANE_ACTION_GET_VALUE, &count, nullptr)
        == SANE_STATUS_GOOD) {
        for (SANE_Int i = 1; i < count; ++i) {
            const SANE_Option_Descriptor* d = sane_get_option_descriptor(handle_, i);
            if (usable(d) && name == d->name)
                return i;
        }
    }
    throw ScanError(SANE_STATUS_INVAL,
                    "The scanner has no setting " + quoted(name) + " that can be changed now");
}

OptionValue SaneDevice::value(std::string_view name) const
{
    const int i = find(name);
    const SANE_Option_Descriptor* d = sane_get_option_descriptor(handle_, i);
    // One zero byte more than the device may write, so a text that fills its whole size still
    // ends.
    std::vector<char> buffer(static_cast<size_t>(d->size) + 1, 0);
    const SANE_Status status =
        sane_control_option(handle_, i, SANE_ACTION_GET_VALUE, buffer.data(), nullptr);
    if (status != SANE_STATUS_GOOD)
        throw ScanError(status, "The scanner setting " + quoted(name) + " could not be read"
                                    + because(status));
    if (d->type == SANE_TYPE_STRING)
        return std::string(buffer.data());
    SANE_Word w;
    // usable guarantees that a non-text option is exactly one word, so the copy stays inside the
    // buffer.
    std::memcpy(&w, buffer.data(), sizeof w);
    switch (d->type) {
    case SANE_TYPE_BOOL: return w != SANE_FALSE;
    case SANE_TYPE_INT: return static_cast<int>(w);
    // Fixed point is the one type left, as text has returned above and usable lets no others
    // through.
    default: return SANE_UNFIX(w);
    }
}

// Converts the value to the device's form and sends it. The variant must hold the type that the
// option has, with one exception: a fixed-point option also takes an int. A mismatch throws before
// the device is asked to change anything.
void SaneDevice::set(std::string_view name, const OptionValue& v)
{
    const int i = find(name);
    const SANE_Option_Descriptor* d = sane_get_option_descriptor(handle_, i);
    const ScanError wrongKind(SANE_STATUS_INVAL,
                              "The value does not suit the scanner setting " + quoted(name));
    std::vector<char> buffer(sizeof(SANE_Word), 0);
    SANE_Word w = 0;
    switch (d->type) {
    case SANE_TYPE_BOOL:
        if (!std::holds_alternative<bool>(v))
            throw wrongKind;
        w = std::get<bool>(v) ? SANE_TRUE : SANE_FALSE;
        break;
    case SANE_TYPE_INT:
        if (!std::holds_alternative<int>(v))
            throw wrongKind;
        w = std::get<int>(v);
        break;
    case SANE_TYPE_FIXED:
        if (std::holds_alternative<int>(v))
            w = SANE_FIX(std::get<int>(v));
        else if (std::holds_alternative<double>(v) && std::isfinite(std::get<double>(v))
                 && std::fabs(std::get<double>(v)) < 32767.0)
            w = SANE_FIX(std::get<double>(v));
        else
            throw wrongKind;
        break;
    default: {
        if (!std::holds_alternative<std::string>(v))
            throw wrongKind;
        const std::string& text = std::get<std::string>(v);
        // The terminator has to fit as well. A text that is too long is refused, not cut.
        if (text.size() + 1 > static_cast<size_t>(d->size))
            throw wrongKind;
        // The buffer gets the option's full size, not the text's length, as the device may use all
        // of it; the zeros after the text terminate it.
        buffer.assign(static_cast<size_t>(d->size), 0);
        std::memcpy(buffer.data(), text.data(), text.size());
        break;
    }
    }
    // Text is already in the buffer; the other types were gathered in w.
    if (d->type != SANE_TYPE_STRING)
        std::memcpy(buffer.data(), &w, sizeof w);
    SANE_Int info = 0;
    const SANE_Status status =
        sane_control_option(handle_, i, SANE_ACTION_SET_VALUE, buffer.data(), &info);
    if (status != SANE_STATUS_GOOD)
        throw ScanError(status, "The scanner refused the setting " + quoted(name)
                                    + because(status));
}


// Scans one page with the current settings. Each pass of the outer loop is one frame: a gray or
// one-pass colour page ends after the first, a three-pass page after the third.
Page SaneDevice::scanPage()
{
    int dpi = 0;
    try {
        const OptionValue r = value(SANE_NAME_SCAN_RESOLUTION);
        // Devices offer the resolution as a whole or as a fixed-point number; the latter is
        // rounded to the nearest dpi.
        if (std::holds_alternative<int>(r))
            dpi = std::get<int>(r);
        else if (std::holds_alternative<double>(r))
            dpi = static_cast<int>(std::lround(std::get<double>(r)));
    } catch (const ScanError&) {
        // the bitmap then records no resolution
    }

    PageAssembler assembler;
    std::array<SANE_Byte, 65536> chunk;
    for (int frame = 0;; ++frame) {
        // Reached when three frames have come and none was marked as the last; it keeps such a
        // device from scanning forever.
        if (frame == 3)  // a colour page comes in at most three passes
            throw ScanError(SANE_STATUS_IO_ERROR, "The scanner sent more frames than a page");
        // Counted before sane_start, so that a reader thread started by it stands out as one too
        // many.
        const int threadsBefore = threadCount();
        SANE_Status status = sane_start(handle_);
        if (status != SANE_STATUS_GOOD)
            throw ScanError(status, "The scan could not start" + because(status));
        SANE_Parameters p;
        // Asked after the start, when the values describe the frame being sent and are no longer
        // an estimate.
        status = sane_get_parameters(handle_, &p);
        if (status != SANE_STATUS_GOOD)
            throw ScanError(status, "The scan could not start" + because(status));
        std::vector<uint8_t> data;
        // 100 lines of 50 bytes give 5000. When the height is not known in advance this is 0,
        // which reserves nothing and also turns off the wait in the loop below.
        const size_t whole = p.lines > 0 && p.bytes_per_line > 0
            ? static_cast<size_t>(p.lines) * static_cast<size_t>(p.bytes_per_line)
            : 0;
        data.reserve(whole);
        bool waited = false;
        for (;;) {
            // Some backends read the page in a thread of their own and cancel it when asked
            // for the end of the frame; cancelled while it is still leaving, it can deadlock
            // the process (seen with SANE's test backend). With the whole frame in hand, let
            // that thread leave first.
            if (whole && !waited && data.size() >= whole) {
                // Must come before the next sane_read, as that is the call that asks for the end
                // of the frame. The flag limits the wait to one per frame, even if the device
                // sends more data than announced.
                awaitThreads(threadsBefore);
                waited = true;
            }
            SANE_Int got = 0;
            status = sane_read(handle_, chunk.data(), static_cast<SANE_Int>(chunk.size()), &got);
            // The normal end of a frame, not of the page; last_frame below decides whether another
            // pass follows.
            if (status == SANE_STATUS_EOF)
                break;
            if (status != SANE_STATUS_GOOD)
                throw ScanError(status, "The scan failed" + because(status));
            // A read may return less than the chunk, even nothing, so just the first got bytes are
            // valid.
            data.insert(data.end(), chunk.begin(), chunk.begin() + got);
        }
        assembler.addFrame(p, data);
        if (p.last_frame)
            break;
    }
    // Throws when the page is empty or a plane is missing, so no incomplete colour page gets out.
    // The resolution is filled in afterwards because the assembler does not know it.
    Page page = assembler.take();
    page.dpi = dpi;
    return page;
}

}  // namespace scanner
