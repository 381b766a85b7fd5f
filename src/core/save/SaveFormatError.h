#pragma once

#include <stdexcept>

/// A saved document that can't be read as the game wrote it: a text that is not XML, an absent attribute, a
/// number that is not one, a lookup that found nothing. Readers throw it and the file's loader refuses the file.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
