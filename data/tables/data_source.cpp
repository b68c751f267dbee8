/*
 * Open loads the whole resource into a string stream of its own, so each call gives an independent
 * reader at the start.
 */
#include "data/tables/data_source.h"

#include "engine/platform/files.h"

#include <sstream>

namespace Zel::Reader {

FileDataSource::FileDataSource(std::string fileName) : _fileName(std::move(fileName)) {}

std::unique_ptr<std::istream> FileDataSource::Open()
{
    return std::make_unique<std::istringstream>(Engine::Files::ReadResource(_fileName).value_or(""));
}

} // namespace Zel::Reader
