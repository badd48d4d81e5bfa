"""Plots and CSV tables of the reports in a Veltramond storage file."""
