/*
 * Loads the texts of the current language from JSON files and looks them up by file, key and
 * member. The files live in a shared table that a later dictionary takes over from the published
 * one, so a new scene need not read them again. The public getters go through Lookup, which gives
 * an empty string for what it can't find.
 */
#include "screens/LanguageDictionary.h"

#include <array>

#include "core/EnumNames.h"
#include "engine/Log.h"
#include "engine/files/Assets.h"
#include "engine/scene/World.h"
#include "screens/CompositeFormat.h"

namespace {

constexpr std::array<const char*, 4> kFiles{"interface", "technology", "resource", "word"};

Language& CurrentLanguageSlot() {
    static Language language = Language::en;
    return language;
}

} // namespace

Language LanguageDictionary::CurrentLanguage() { return CurrentLanguageSlot(); }

// Changes the choice alone: texts already loaded stay in the old language until RefreshDictionary
// runs.
void LanguageDictionary::SetCurrentLanguage(Language language) { CurrentLanguageSlot() = language; }

void LanguageDictionary::OnWake() {
    if (auto* published = Instance.Get(); published && published != this) {
        // Sharing the pointer also brings in files that are added to the same table later.
        dic = published->dic;
        Instance = this;
        return;
    }
    Instance = this;
    RefreshDictionary();
}

engine::Routine LanguageDictionary::RefreshDictionary() {
    // A new table is made instead of clearing the old one, so another dictionary that shares the
    // old one keeps its texts.
    dic = std::make_shared<Files>();
    for (size_t i = 0; i < kFiles.size(); ++i) {
        // One file a frame spreads the reading out; "word", the fourth, comes three frames after
        // "interface", and a lookup before that logs an error.
        if (i > 0) co_await engine::NextFrame();
        AddDictionary(kFiles[i]);
    }
}

void LanguageDictionary::AddDictionary(const std::string& fileName) {
    if (dic->contains(fileName)) return;
    const std::string path = fmt::format("Text/{}/{}.json", NameOf(CurrentLanguage()), fileName);
    // ReadJson logs a missing or broken file with its path.
    if (auto document = engine::Assets::ReadJson(path)) dic->emplace(fileName, std::move(*document));
}

std::string LanguageDictionary::Lookup(std::string_view file, std::string_view key, std::string_view member) const {
    auto tree = dic->find(file);
    if (tree == dic->end()) {
        engine::Log::Error("The text file '{}' is not loaded; '{}' is asked too early or the file is missing", file,
                           key);
        return {};
    }
    if (!tree->second.is_object()) return {};
    auto entry = tree->second.find(key);
    if (entry == tree->second.end() || !entry->is_object()) return {};
    auto text = entry->find(member);
    if (text == entry->end() || !text->is_string()) return {};
    return text->get<std::string>();
}

std::string LanguageDictionary::GetInterfaceDesc(std::string_view key, const std::vector<std::string>& param) const {
    std::string text = Lookup("interface", key, "desc");
    // Without values the text skips CompositeFormat, so "{{" stays doubled; with "3" and "5", "{0}
    // of {1}" becomes "3 of 5".
    if (param.empty()) return text;
    return CompositeFormat(text, param);
}

std::string LanguageDictionary::GetValue(std::string_view category, std::string_view key) const {
    return Lookup(category, key, "desc");
}

std::string LanguageDictionary::GetResourceName(std::string_view key) const { return Lookup("resource", key, "name"); }

std::string LanguageDictionary::GetResourceDesc(std::string_view key) const { return Lookup("resource", key, "desc"); }

std::string LanguageDictionary::GetTechnologyName(std::string_view key) const {
    return Lookup("technology", key, "name");
}

std::string LanguageDictionary::GetTechnologyDesc(std::string_view key) const {
    return Lookup("technology", key, "desc");
}

std::string LanguageDictionary::GetWord(std::string_view word) const {
    std::string text = Lookup("word", word, "desc");
    // An empty text in the file counts as missing too, and the caller gets a visible marker with
    // the word.
    if (!text.empty()) return text;
    engine::Log::Error("Missing in dictionary : {}", word);
    return fmt::format("WORD NOT FOUND={}", word);
}
