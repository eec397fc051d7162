/*
 * Builds an error's message from file, field and problem.
 */
#include "base/data_error.h"

namespace redoubt {

void DataError::Within(std::string_view field) {
    if (!_file.empty()) return;
    // The innermost field reports first, so outer ones go in front: "color", then "Image.color".
    _field = std::string(field) + (_field.empty() ? "" : ".") + _field;
    Compose();
}

void DataError::InFile(std::string_view file) {
    if (!_file.empty()) return;
    _file = file;
    Compose();
}

void DataError::Compose() {
    _message = (_file.empty() ? "" : _file + ": ") + (_field.empty() ? "" : _field + ": ") + _problem;
}

}  // namespace redoubt
