#pragma once

#include <string>

// File existence by a listing of one path that names ordinary files only:
// folders, devices, sockets and other non-regular entries are not listed.
namespace FileListing {

// The file name part of the path when it names a regular file, else "".
// Raises 68 when the path names an unavailable drive.
std::string listOrdinaryFile(const std::string& drivePath);

}  // namespace FileListing
