#pragma once
// The settlement run behind 结算 and its parts: the balances before the period and the rows
// every statement ends with.

struct StatementBuilder;

// Checks the period, writes the chosen contract's dockets out as the run's working files,
// builds the chosen statement in the grid and removes the working files again.
void RunSettlement();
// Sums each material's signed quantities over the run's dockets dated before the start day
// into the builder's BalancesBeforePeriod.
void ComputeBalancesBeforePeriod(StatementBuilder* b);
// Centres the statement body, completes the title row and appends the rent subtotal, the
// checked charges, the amount due, the capitals and the footer; the grid then ends there.
void CompleteStatement(StatementBuilder* b);
