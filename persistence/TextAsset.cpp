/*
 * Loads a named text on the first Text() call and answers later calls from the kept copy.
 */
#include "persistence/TextAsset.h"

#include "runtime/platform/TextResource.h"

TextAsset::TextAsset(std::string name) : name(std::move(name)) {}

TextAsset TextAsset::FromText(std::string text) {
    TextAsset asset;
    asset.text = std::move(text);
    return asset;
}

const std::string& TextAsset::Text() const {
    // If loading throws, text stays unset and the next call tries again.
    if (!text)
        text = rt::platform::TextResource::Load(name);
    return *text;
}
