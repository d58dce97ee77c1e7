"""The pieces of the run-time data set and the runner that makes them (see data/make_data.py)."""
