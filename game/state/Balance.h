#pragma once
// Arithmetic on the stored balances (cash, life) and progress counts. They are 32-bit integers that a
// long play or an edited preferences file can bring to the end of the range: a sum stops there
// instead of wrapping round to a debt.

namespace sky {

/// `balance` + `amount`, held within the 32-bit range.
int addToBalance(int balance, int amount);
/// `balance` − `amount`, held within the 32-bit range.
int takeFromBalance(int balance, int amount);

}  // namespace sky
