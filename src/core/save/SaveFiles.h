#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/save/UXml.h"

// Whole files of the save folder: read, written without ever losing the earlier one, and set aside when they
// can't be read. A file that can't be opened (no permission, an input error) is left where it is: it may well be
// fine, and the next start may read it.

enum class FileState {
    Read,       // read in full
    Missing,    // no such file
    Unopenable, // there, but not opened or not read to its end
    Damaged,    // read, but not a document we can use; it has been set aside
};

struct FileBytes {
    FileState state = FileState::Missing;
    std::string bytes;
};

/// The whole file; `state` is Read, Missing or Unopenable.
[[nodiscard]] FileBytes ReadWholeFile(const std::filesystem::path& file);

/// Sets a file that can't be read aside: renames it to end in ".damaged", or ".1.damaged", ".2.damaged"... so that
/// an earlier one is never written over. Gives the new name, or none (with a log line) when it could not be moved.
std::optional<std::filesystem::path> QuarantineFile(const std::filesystem::path& file);

/// Decrypts and parses a document file with the save password. A file whose decryption or parse fails is set
/// aside and gives Damaged; `document` is filled only with Read.
[[nodiscard]] FileState ReadDocumentFile(const std::filesystem::path& file, UXmlDocument& document);

/// Encrypts the document with the save password and puts it in place whole: the file is then the new document, or
/// still the old one when any step failed (false, with a log line).
bool WriteDocumentFile(const std::filesystem::path& file, const UXmlDocument& document);
