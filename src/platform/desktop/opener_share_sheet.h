// Shares an image by writing it to the cache folder and handing the file to the opener.
#pragma once

#include "platform/share_sheet.h"

namespace Platform {

// What becomes of an opened file is not known, so the result is never `Shared`.
class OpenerShareSheet final : public IShareSheet {
public:
    Engine::Task<ShareOutcome> ShareImage(Engine::Bitmap image, std::string fileName) override;
};

}  // namespace Platform
