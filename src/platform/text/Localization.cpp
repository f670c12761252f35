/*
 * Gathers the terms of every file in the language folder into one hash table, which lookups reach
 * through PerLaunch. A folder that cannot be listed throws, while a broken file or a conflicting
 * term is only logged.
 */
#include "platform/text/Localization.h"

#include <unordered_map>

#include "platform/Log.h"
#include "platform/scene/Services.h"
#include "platform/storage/Assets.h"
#include "platform/storage/Data.h"

namespace dunkora {
namespace {

struct LanguageTable {
    LanguageTable() {
        const std::filesystem::path folder = Assets::Path("text/en");
        std::error_code error;
        std::filesystem::directory_iterator files(folder, error);
        // Tested before the general error, so that a shortage of handles keeps its own exception
        // type.
        if (IsOutOfFileHandles(error.value())) throw OutOfFileHandles(folder);
        if (error) throw std::filesystem::filesystem_error("cannot list the language files", folder, error);
        for (const auto& file : files) {
            const auto table = Data::Parse(ReadFile(file.path()).value_or(""));
            if (!table) Log::Error("the language file {} is broken", file.path().filename().string());
            for (const auto& [term, text] : table.value_or(Data()).Members()) Add(term, text.AsText());
        }
    }

    void Add(const std::string& term, const std::string& text) {
        // try_emplace keeps an existing entry, so the first text stays and an identical repeat
        // passes silently. Directory order is unspecified, so which of two differing texts comes
        // first is not fixed.
        if (texts.try_emplace(term, text).first->second != text)
            Log::Error("the term \"{}\" has two different texts", term);
    }

    std::unordered_map<std::string, std::string> texts;
};

}  // namespace

std::string Localization::Translate(const Term& term) {
    // Has is asked first, so at() cannot throw here.
    if (Has(term)) return PerLaunch<LanguageTable>().texts.at(term.key);
    if (!term.key.empty()) Log::Error("the term \"{}\" is missing from the language table", term.key);
    return term.key;
}

bool Localization::Has(const Term& term) {
    return PerLaunch<LanguageTable>().texts.contains(term.key);
}

}  // namespace dunkora
