// VideoContent: video clips and the VideoPlayer component in content.
//
// ".ogv" files load as VideoClip assets (the file read on the catalogue's
// worker, nothing decoded). The component reads
//   {"type": "VideoPlayer", "clip": "video/promo.ogv", "targetImage": "Screen", "isLooping": true}
// where targetImage is an object path to an Image, whose sprite is the
// poster frame.
//
// Depends on: content (ComponentRegistry, ContentCatalogue), VideoClip, VideoPlayer.
#pragma once

namespace platform {

class ComponentRegistry;
class ContentCatalogue;

// The component reader only, for content built without a catalogue (tests).
void RegisterVideoComponents(ComponentRegistry& registry);
// Both: the clip loader and the component reader.
void RegisterVideoContent(ComponentRegistry& registry, ContentCatalogue& catalogue);

}  // namespace platform
