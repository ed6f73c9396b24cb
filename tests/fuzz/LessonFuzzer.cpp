/*
 * Decodes each input as a lesson script, builds its states and asks each state for the values
 * derived from it. The single try block covers all of these steps, so a LessonError from any of
 * them ends the input normally.
 */
#include "lessons/script/LessonCreator.h"
#include "lessons/script/LessonError.h"
#include "lessons/source/LessonCache.h"
#include "tests/fuzz/Quiet.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const LessonStates states = LessonCreator::CreateStates(LessonCache::DecodeScript(bytes));
        for (const LessonState& state : states) {
            state.GetExampleForHands();
            state.GetDigits();
            state.NeedsClip();
        }
    } catch (const LessonError&) {
        // How a script is refused; anything else is a fault.
    }
    return 0;
}
