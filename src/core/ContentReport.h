#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The mistakes found in one content file. Each names the file and the key, as in
/// "assets/Data/Technologies.json: Technologies[3].Type: unknown technology 'Foo'", and is logged as an error
/// when it is found.
class ContentReport {
public:
    /// `asset` is the path inside the asset folder, such as "Data/Technologies.json".
    explicit ContentReport(std::string_view asset);

    void Mistake(std::string_view key, std::string_view what);
    /// A mistake of the file as a whole: missing, unreadable, not JSON.
    void FileMistake(std::string_view what);

    [[nodiscard]] bool Ok() const { return mistakes_.empty(); }
    [[nodiscard]] const std::vector<std::string>& Mistakes() const { return mistakes_; }
    [[nodiscard]] const std::string& File() const { return file_; }

private:
    std::string file_;
    std::vector<std::string> mistakes_;
};
