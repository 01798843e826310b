#pragma once
// The contract window's form: the ten boxes below the grid, enabled and disabled together.

// Enables (true) or disables the ten boxes of the form.
void EnableContractForm(bool enabled);
// Copies the current record of the current table into the form.
void ShowContractRecord();
// Appends a contract made from the form with the next free serial, then rebuilds the grid
// from the table; shows "添加合同失败" when the append fails (ShowContractSaveFailure).
void AddContractRecord();
// Tells the clerk that the last save of a contract failed: "添加合同失败", or, when the table
// cannot tell whether the change reached the disk, that the grid (filled again from the table)
// shows what is stored.
void ShowContractSaveFailure();
// Overwrites the current record's first ten fields with the form; true when written.
bool ModifyContractFromForm();
