/*
 * Helpers for property setters: accepting keys that a class takes but ignores, and refusing every
 * value except a neutral one.
 */
#include "framework/ui/private/PropertySetters.h"

#include "framework/base/Exceptions.h"

bool AcceptIgnoredKey(const IgnoredKeys& keys, const std::string& key, const PropertyValue& value)
{
    auto entry = keys.find(key);
    // False lets the caller report the key as unknown.
    if (entry == keys.end()) return false;
    // The value is read with its kind's reader only so that the wrong kind throws; the result is
    // dropped, so the key is accepted but changes nothing.
    switch (entry->second) {
        case PropertyKind::Boolean:
            PropertyBool(key, value);
            break;
        case PropertyKind::Integer:
            PropertyInteger(key, value);
            break;
        case PropertyKind::Number:
            PropertyDouble(key, value);
            break;
        case PropertyKind::Text:
            PropertyText(key, value);
            break;
    }
    return true;
}

void RequireNeutralValue(const std::string& key, bool isNeutral)
{
    if (!isNeutral) throw InvalidArgumentException("This value of " + key + " is not supported");
}
