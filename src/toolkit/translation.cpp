#include "toolkit/translation.h"

#include <atomic>
#include <vector>

namespace {

std::atomic<const clTranslator*> installed{nullptr};

}  // namespace

void InstallTranslator(const clTranslator* translator) {
    installed.store(translator, std::memory_order_release);
}

std::string SpokenLanguage() {
    const clTranslator* translator = installed.load(std::memory_order_acquire);
    return translator != nullptr ? translator->Language() : std::string("en");
}

std::string Translate(const char* context, const char* text) {
    const clTranslator* translator = installed.load(std::memory_order_acquire);
    return translator != nullptr ? translator->Translate(context, text) : std::string(text);
}

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> values(args);
    std::string text;
    text.reserve(pattern.size() + 16 * values.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < values.size()) {
                text += values[index];
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

std::string TranslateStored(const char* context, std::string_view text) {
    const clTranslator* translator = installed.load(std::memory_order_acquire);
    if (translator == nullptr) return std::string(text);
    return translator->Translate(context, std::string(text).c_str());
}
