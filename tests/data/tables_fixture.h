#pragma once

#include "engine/platform/files.h"
#include "tests/common/temporary_directory.h"

#include <gmock/gmock.h>

namespace Zel::Testing {

// Gives the game a resource folder that holds only the tables that the test writes.
class TablesFixture : public testing::Test {
protected:
    TablesFixture() { Engine::Files::SetResourceRoot(_resources.GetPath()); }

    void WriteTable(const std::string& name, std::string_view text) const
    {
        _resources.Write("Settings/" + name + ".csv", text);
    }

private:
    TemporaryDirectory _resources;
};

} // namespace Zel::Testing
