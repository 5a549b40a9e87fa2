// Counts the heap allocations of the whole test program, so that a test can check that stepping
// frames allocates nothing.
#pragma once

namespace rt::test {

long AllocationCount();

}  // namespace rt::test
