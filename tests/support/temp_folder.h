#pragma once

#include <string>
#include <string_view>

/// A new empty folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return path_; }
    /// Writes a file below it and returns its full path.
    std::string write(const std::string& name, std::string_view bytes) const;

private:
    std::string path_;
};
