#pragma once

// Engine containers and strings, from and to files. Names are found through the search paths.
// Every scalar of a property list arrives as a CCString (true as "1", false as "0"); dates and data are left out.
// The plain forms answer an autoreleased object. The ThreadSafe forms pass through no pool, so a worker may call them.

#include "base/bytes.h"
#include "base/ref.h"

#include <string>

namespace curtain {

class CCArray;
class CCDictionary;
class CCString;

/// The file may be enciphered. Null when it is missing or malformed, or its root is no dictionary.
CCDictionary* createDictionaryWithContentsOfFile(const std::string& name);
Ref<CCDictionary> createDictionaryWithContentsOfFileThreadSafe(const std::string& name);
/// The same of bytes already read, and deciphered where they had to be: for a caller that tells a file that cannot be
/// read from one that holds no dictionary.
Ref<CCDictionary> createDictionaryWithData(ByteView bytes);

/// Does not decipher. Empty, never null, when the file is missing or malformed, or its root is no array.
CCArray* createArrayWithContentsOfFile(const std::string& name);
Ref<CCArray> createArrayWithContentsOfFileThreadSafe(const std::string& name);

/// The file's text up to its first zero byte, not deciphered. Null when it is missing.
CCString* createStringWithContentsOfFile(const std::string& name);

/// Writes the strings, arrays and dictionaries, and leaves other members out; null stands for an empty dictionary.
/// False, with the file as it was, when it cannot be written or the dictionary holds itself.
bool writeDictionaryToFile(const CCDictionary* dictionary, const std::string& fullPath);

} // namespace curtain
