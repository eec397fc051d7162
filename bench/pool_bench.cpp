#include <vector>

#include <benchmark/benchmark.h>

#include "app/pools/pool_ids.h"
#include "app/pools/pool_object_manager.h"
#include "tests/support/test_level.h"

namespace redoubt {
namespace {

/// Taking a cell from its pool and giving it back while so many others of its kind are out on the board, as on a
/// board of that many cells: the time should not grow with them.
void TakeFromPool(benchmark::State& state) {
    const TestLevel level;
    const Ref<Object> board = Object::Create("Board");
    const Ref<Object> tray = Object::Create("Tray");  // Apart from the board, which would be searched for the cell.
    std::vector<Ref<Object>> out;
    for (int taken = 0; taken < state.range(); ++taken) {
        out.push_back(PoolObjectManager::GetObject(PoolIds::EMPTY_CELL, board));
    }
    for ([[maybe_unused]] auto _ : state) {
        PoolObjectManager::BackToPool(PoolObjectManager::GetObject(PoolIds::EMPTY_CELL, tray));
    }
}
BENCHMARK(TakeFromPool)->Name("Pool/take")->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace redoubt
