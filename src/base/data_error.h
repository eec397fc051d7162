#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace redoubt {

/// A document is not what it should be. On its way out the error collects where: "kit/button.yaml: Face.Image.color:
/// not a colour".
class DataError : public std::exception {
public:
    explicit DataError(std::string problem) : _problem(std::move(problem)), _message(_problem) {}

    /// Notes the field or list position that was being read.
    void Within(std::string_view field);
    /// Notes the file. Only the first is kept, for that is the one to mend.
    void InFile(std::string_view file);

    const char* what() const noexcept override { return _message.c_str(); }

private:
    void Compose();

    std::string _file;
    std::string _field;
    std::string _problem;
    std::string _message;
};

/// Runs `read`; a `DataError` from it is passed on as lying within the field.
template <class Read>
decltype(auto) ReadingField(std::string_view field, Read&& read) {
    try {
        return read();
    } catch (DataError& error) {
        error.Within(field);
        throw;
    }
}

template <class Read>
decltype(auto) ReadingFile(std::string_view file, Read&& read) {
    try {
        return read();
    } catch (DataError& error) {
        error.InFile(file);
        throw;
    }
}

}  // namespace redoubt
