#pragma once

#include "platform/runtime/RuntimeError.h"

namespace engine {

// Numbers of the database engine's errors; the texts name the file or object.
enum EngineErrorNumber : int {
    kTypeMismatch = 13,
    kInvalidArgument = 3001,
    kTableExists = 3010,
    kUpdateWithoutEdit = 3020,
    kNoCurrentRecord = 3021,
    kFileNotFound = 3024,
    kDiskFull = 3026,
    kReadOnly = 3027,
    kDiskOrNetworkError = 3043,
    kInvalidPath = 3044,
    kCannotOpen = 3051,
    kSyntaxInExpression = 3075,
    kTableNotFound = 3078,
    kFieldTooSmall = 3163,
    kRecordDeleted = 3167,
    kDatabaseExists = 3204,
    kLocked = 3260,
    kItemNotFound = 3265,
    kSyntaxInStatement = 3290,
    kUnrecognizedFormat = 3343,
    kValueOutOfRange = 3349,
    kObjectInvalid = 3420,
};

}  // namespace engine
