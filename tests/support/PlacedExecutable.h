#pragma once

#include <string>

#include "platform/system/ExecutableFolder.h"
#include "support/TempFolder.h"

// A temporary folder that stands in for the executable's folder while the
// object lives, so that the database is made beside a fake executable.
class PlacedExecutable {
public:
    PlacedExecutable() { ExecutableFolder::placeForTesting(m_folder.host()); }
    ~PlacedExecutable() { ExecutableFolder::placeForTesting({}); }

    PlacedExecutable(const PlacedExecutable&) = delete;
    PlacedExecutable& operator=(const PlacedExecutable&) = delete;

    const TempFolder& folder() const { return m_folder; }
    std::string databaseFile() const { return m_folder.host("Lanternhold.mdb"); }

private:
    TempFolder m_folder;
};
