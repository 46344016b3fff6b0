#pragma once

#include "engine/EngineError.h"

#include <gtest/gtest.h>

// Runs the statement and expects the engine error with that number.
#define EXPECT_ENGINE_ERROR(statement, expectedNumber)                                          \
    do {                                                                                       \
        try {                                                                                  \
            statement;                                                                         \
            ADD_FAILURE() << "expected engine error " << (expectedNumber) << ", got none";    \
        } catch (const engine::EngineError &error_) {                                          \
            EXPECT_EQ(error_.number(), (expectedNumber)) << error_.what();                     \
            EXPECT_FALSE(error_.text().isEmpty());                                             \
        }                                                                                      \
    } while (false)
