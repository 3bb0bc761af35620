/*
 * Rethrows a task's stored exception to sort it by type, dropping cancellations and logging the
 * rest.
 */
#include "platform/motion/Task.h"

#include "platform/text/Log.h"

namespace Engine::Detail {

void ReportUnobserved(std::exception_ptr error) noexcept {
    try {
        // The pointer must not be null here; Task.h tests it before calling.
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        // A cancelled chain ends quietly.
    } catch (const std::exception& e) {
        Log::Exception(e, "unobserved task");
    } catch (...) {
        Log::Error("unobserved task: unknown exception");
    }
}

}  // namespace Engine::Detail
