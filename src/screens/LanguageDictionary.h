#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Enums.h"
#include "engine/scene/Routine.h"

/// Every text the player reads, looked up by key in the four text files of the current language: "interface",
/// "technology", "resource" and "word", read from "Text/{language}/{file}.json". Each file is one JSON object whose
/// members are the keys; each key holds "desc" (the text) and, for resources and technologies, "name".
///
/// One dictionary lives in each scene and publishes itself as `Instance`. The first one loads the files, one per
/// frame so that no frame carries them all; one made while another still lives shares that one's map and loads
/// nothing.
class LanguageDictionary final : public engine::Component {
public:
    using Files = std::map<std::string, nlohmann::json, std::less<>>;

    /// The parsed files by name, shared by the dictionaries of consecutive scenes.
    std::shared_ptr<Files> dic = std::make_shared<Files>();

    static inline engine::Ref<LanguageDictionary> Instance;

    /// The language whose files are read. Until the player's settings exist it is kept here; English by default.
    [[nodiscard]] static Language CurrentLanguage();
    static void SetCurrentLanguage(Language language);

    /// "desc" of `key` in the interface file, with "{0}", "{1}", ... filled from `param` when it holds values.
    [[nodiscard]] std::string GetInterfaceDesc(std::string_view key, const std::vector<std::string>& param = {}) const;
    /// "desc" of `key` in the file named `category`.
    [[nodiscard]] std::string GetValue(std::string_view category, std::string_view key) const;
    /// By the name of the resource's type, such as "Iron".
    [[nodiscard]] std::string GetResourceName(std::string_view key) const;
    [[nodiscard]] std::string GetResourceDesc(std::string_view key) const;
    /// By the technology's abbreviation.
    [[nodiscard]] std::string GetTechnologyName(std::string_view key) const;
    [[nodiscard]] std::string GetTechnologyDesc(std::string_view key) const;
    /// "desc" of `word` in the word file; a missing one is logged as an error and shows as "WORD NOT FOUND=" + word.
    [[nodiscard]] std::string GetWord(std::string_view word) const;

    /// Replaces the map with an empty one and loads the four files, the interface file at once and each of the
    /// others on the next frame.
    engine::Routine RefreshDictionary();
    /// Loads "Text/{language}/{fileName}.json" into the map, unless it is there already. A file that is missing or
    /// broken is logged with its path and stays out of the map.
    void AddDictionary(const std::string& fileName);

protected:
    void OnWake() override;

private:
    /// The member `member` of `key` in `file`; empty when either is missing.
    [[nodiscard]] std::string Lookup(std::string_view file, std::string_view key, std::string_view member) const;
};
