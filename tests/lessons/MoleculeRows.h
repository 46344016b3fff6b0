#pragma once

#include <QString>

#include <vector>

// The rows of the question table 分子の構造, read directly from a question file.
struct MoleculeRow
{
    QString name;
    QString formula;
    int shared, lone, valence, single, doubleBonds, triple;
    QString polarity;
    QString shape;
    int dotCell, modelCell;
};

std::vector<MoleculeRow> readMoleculeRows(const QString &questionDbPath);
