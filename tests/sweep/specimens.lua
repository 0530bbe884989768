-- How to make a working value of the types for which the sweep's guess fails. It guesses by trying the functions that
-- answer the type, with ordinary arguments.
-- Each is given the function that makes a value of any type. False says that scripts can never get one.
return {
}
