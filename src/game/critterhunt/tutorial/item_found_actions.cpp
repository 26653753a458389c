/*
 * Lets a tutorial step wait for a click on a pet: a message handler completes a task source, and
 * the coroutine awaits that task or the token's cancellation.
 */
#include "game/critterhunt/tutorial/item_found_actions.h"

#include "engine/tasks/completion_source.h"
#include "engine/tasks/waits.h"
#include "game/critterhunt/common/hog_messages.h"

namespace Tindra {

using namespace Engine;

Task<> WaitForItemFoundAction::RunActionAsync(CancellationToken token) {
    const CompletionSource<> found;
    // Held as a local, so the listening ends together with the wait.
    const Subscription listening =
        _broker.Subscribe<ItemClickedMsg>([found, wanted = _config.itemId](const ItemClickedMsg& click) {
            if (wanted == WaitForItemFoundConfig::cAnyItem || wanted == click.ItemId) found.TrySetResult();
        });
    co_await WithCancellation(found.GetTask(), token);
}

}  // namespace Tindra
