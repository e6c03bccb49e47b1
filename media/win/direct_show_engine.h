// Files the layer does not decode itself, played by DirectShow: the filter graph manager renders
// the file with the system's decoders (a video gets a video window), and its events are read
// through IMediaEventEx.
#pragma once

#include "media/win/engine.h"

#include <memory>
#include <string>

namespace media::win {

// Nothing when no graph can be made or the file cannot be rendered.
std::unique_ptr<MediaGraph::Engine> openDirectShowEngine(const std::wstring& path);

}  // namespace media::win
