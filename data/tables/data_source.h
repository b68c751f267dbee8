#pragma once

#include <istream>
#include <memory>
#include <string>

namespace Zel::Reader {

// Where the text of a table comes from.
class IDataSource {
public:
    virtual ~IDataSource() = default;
    virtual std::unique_ptr<std::istream> Open() = 0;
};

// A table among the game's resources. A missing one reads as an empty text.
class FileDataSource final : public IDataSource {
public:
    explicit FileDataSource(std::string fileName);

    std::unique_ptr<std::istream> Open() override;

private:
    std::string _fileName;
};

} // namespace Zel::Reader
