/*
 * Raises IOException for a named link, since no file write follows links.
 */
#include "framework/files/private/FolderHandle.h"

#include "framework/base/Exceptions.h"

void FolderHandle::RaiseLinkRefused(const std::string& name)
{
    throw IOException("\"" + name + "\" is a link, and files are never written through a link.");
}
